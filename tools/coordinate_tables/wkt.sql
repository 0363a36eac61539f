-- Makes wkt_row, the texts of ESRI's systems, in the names that src/coordsys/wkt_spatial_ref.cpp
-- knows. It builds on the tables of rows.sql.

CREATE TEMP TABLE esri_name AS
  SELECT table_name, code, min(alt_name) AS name FROM alias_name
  WHERE auth_name = 'EPSG' AND source = 'ESRI' GROUP BY table_name, code;
CREATE INDEX temp.esri_name_by_code ON esri_name (table_name, code);

-- The names that texts give the datums of the geographic systems: EPSG's, and ESRI's aliases.
-- The generator turns them into the keys by which they are looked up.
CREATE TEMP TABLE datum_name AS
  SELECT DISTINCT datum.code, datum.name
  FROM geographic_row JOIN geodetic_datum AS datum ON datum.code = geographic_row.datum_code
  WHERE datum.auth_name = 'EPSG'
  UNION
  SELECT alias.code, alias.alt_name
  FROM geographic_row JOIN alias_name AS alias ON alias.code = geographic_row.datum_code
  WHERE alias.table_name = 'geodetic_datum' AND alias.auth_name = 'EPSG';

-- ESRI's systems here all count angles in degrees from Greenwich.
CREATE TEMP VIEW geographic_text AS
  SELECT crs.auth_name, crs.code,
         'GEOGCS["' || crs.name || '",DATUM["' || ifnull(esri_name.name, datum.name) ||
         '",SPHEROID["' || ellipsoid.name || '",' || decimal(semi_major_axis * conv_factor) || ',' ||
         decimal(coalesce(inv_flattening, semi_major_axis / (semi_major_axis - semi_minor_axis), 0)) ||
         ']],PRIMEM["Greenwich",0],UNIT["Degree",0.0174532925199433]]' AS text
  FROM geodetic_crs AS crs
  JOIN geodetic_datum AS datum ON (datum.auth_name, datum.code) = (datum_auth_name, datum_code)
  JOIN ellipsoid ON (ellipsoid.auth_name, ellipsoid.code) = (ellipsoid_auth_name, ellipsoid_code)
  JOIN unit_of_measure AS unit ON (unit.auth_name, unit.code) = (uom_auth_name, uom_code)
  LEFT JOIN esri_name ON (table_name, esri_name.code) = ('geodetic_datum', datum.code)
  WHERE prime_meridian_code = 8901;

CREATE TEMP VIEW method_name (method_code, method) AS VALUES
  (1029, 'Equidistant_Cylindrical'), (9801, 'Lambert_Conformal_Conic_1SP'),
  (9802, 'Lambert_Conformal_Conic_2SP'), (9805, 'Mercator'), (9806, 'Cassini'),
  (9807, 'Transverse_Mercator'), (9812, 'Hotine_Oblique_Mercator_Azimuth_Natural_Origin'),
  (9818, 'Polyconic'), (9822, 'Albers');

CREATE TEMP VIEW parameter_name (code, name) AS VALUES
  (8801, 'latitude_of_origin'), (8802, 'central_meridian'), (8805, 'scale_factor'),
  (8806, 'false_easting'), (8807, 'false_northing'), (8811, 'latitude_of_center'),
  (8812, 'longitude_of_center'), (8813, 'azimuth'), (8814, 'rectified_grid_angle'),
  (8815, 'scale_factor'), (8821, 'latitude_of_origin'), (8822, 'central_meridian'),
  (8823, 'standard_parallel_1'), (8824, 'standard_parallel_2'), (8826, 'false_easting'),
  (8827, 'false_northing');

-- A system with an angle packed as DDD.MMSS gets no text, which the generator reports.
CREATE TEMP VIEW parameter_text AS
  SELECT system,
         group_concat(',PARAMETER["' || name || '",' || decimal(value) || ']', '') AS text,
         max(unit = 9110 AND value <> round(value)) AS packed
  FROM parameter JOIN parameter_name USING (code) GROUP BY system;

CREATE TEMP TABLE wkt AS
  SELECT code, text FROM listed JOIN geographic_text USING (code)
  WHERE section = 'esri-geographic' AND auth_name = 'ESRI'
  UNION ALL
  SELECT code, text_definition FROM projected
  WHERE auth_name = 'ESRI' AND text_definition IS NOT NULL
  UNION ALL
  SELECT projected.code,
         'PROJCS["' || projected.name || '",' || base.text || ',PROJECTION["' || method || '"]' ||
         parameter_text.text || ',UNIT["' || esri_name.name || '",' || decimal(conv_factor) || ']]'
  FROM projected JOIN method_name USING (method_code)
  JOIN geographic_text AS base
    ON (base.auth_name, base.code) = (geodetic_crs_auth_name, geodetic_crs_code)
  JOIN parameter_text ON system = projected.code AND NOT packed
  JOIN unit_of_measure ON (unit_of_measure.auth_name, unit_of_measure.code) = ('EPSG', unit)
  JOIN esri_name ON (table_name, esri_name.code) = ('unit_of_measure', unit)
  WHERE projected.auth_name = 'ESRI';

-- ESRI has since given this code to another system.
DELETE FROM wkt WHERE code = 103300;
UPDATE projected SET name = 'Belge_Lambert_1972' WHERE code = 103300;
INSERT INTO wkt
  SELECT 103300,
         'PROJCS["Belge_Lambert_1972",' || text || ',PROJECTION["Lambert_Conformal_Conic_2SP"],' ||
         'PARAMETER["standard_parallel_1",49.8333339],' ||
         'PARAMETER["standard_parallel_2",51.16666733333333],' ||
         'PARAMETER["latitude_of_origin",90],PARAMETER["central_meridian",4.367486666666666],' ||
         'PARAMETER["false_easting",150000.01256],PARAMETER["false_northing",5400088.4378],' ||
         'UNIT["Meter",1]]'
  FROM geographic_text WHERE (auth_name, code) = ('EPSG', 4313);

UPDATE wkt SET text = replace(text, 'DATUM["D_WGS_1984"', 'DATUM["WGS_1984"');
UPDATE wkt SET text = replace(
  text, 'PROJECTION["Behrmann"]',
  'PROJECTION["Cylindrical_Equal_Area"],PARAMETER["standard_parallel_1",30]');

CREATE TEMP TABLE wkt_row AS
  SELECT code, 'R"wkt(' || substr(text, 1, length(text) - 1) ||
               ',AUTHORITY["ESRI","' || code || '"]])wkt"'
  FROM wkt;
