-- Makes the rows of the compiled-in tables from PROJ's database and the temporary table
-- listed(section, code, shift), which holds codes.txt. The columns of each `_row` table are the
-- fields of its struct in src/coordsys/epsg_tables.h.
--
-- The database follows today's EPSG release. Each UPDATE puts back what release 6.5 had, except
-- where today's values are those that other software transforms with: the prime meridians.

CREATE TEMP VIEW axis_unit AS
  SELECT coordinate_system_auth_name, coordinate_system_code, uom_code AS unit
  FROM axis WHERE coordinate_system_order = 1;

CREATE TEMP TABLE ellipsoid_row AS
  SELECT code, semi_major_axis, uom_code, inv_flattening, semi_minor_axis
  FROM listed JOIN ellipsoid USING (code) WHERE section = 'ellipsoids' AND auth_name = 'EPSG';

CREATE TEMP TABLE unit_row AS
  SELECT code, conv_factor AS b, conv_factor IS NOT NULL AS c
  FROM listed JOIN unit_of_measure USING (code) WHERE section = 'units' AND auth_name = 'EPSG';
UPDATE unit_row SET b = 12, c = 39.37 WHERE code = 9003;
UPDATE unit_row SET b = 3.141592654, c = 180 WHERE code IN (9102, 9122);
UPDATE unit_row SET b = 0, c = 0 WHERE code = 9203;

-- The thirteen that texts name, and every one that a listed geographic system lies on, with
-- today's longitudes: Madrid's was corrected by 50 m, and ATF lies on a Paris meridian of its own.
CREATE TEMP TABLE prime_meridian_row AS
  SELECT code, '"' || lower(name) || '"', longitude, uom_code
  FROM prime_meridian WHERE auth_name = 'EPSG' AND (code BETWEEN 8901 AND 8913 OR code IN (
    SELECT prime_meridian_code FROM listed JOIN geodetic_crs AS crs USING (code)
    JOIN geodetic_datum AS datum ON (datum.auth_name, datum.code) = (datum_auth_name, datum_code)
    WHERE section = 'geographic' AND crs.auth_name = 'EPSG'));

CREATE TEMP TABLE shift AS
  SELECT listed.code AS system, method_code, tx, ty, tz, rx, ry, rz, scale_difference,
         rotation_uom_code
  FROM listed JOIN helmert_transformation_table AS helmert ON helmert.code = listed.shift
  WHERE section = 'shifts' AND auth_name = 'EPSG';
-- Rotations are in arc-seconds, not microradians.
UPDATE shift SET rx = rx * 0.20626480624709636, ry = ry * 0.20626480624709636,
                 rz = rz * 0.20626480624709636
  WHERE rotation_uom_code = 9109;
-- Hong Kong 1980 was given in the position vector convention.
UPDATE shift SET method_code = 9606, rx = -rx, ry = -ry, rz = -rz
  WHERE system = 4611 AND method_code = 9607;

CREATE TEMP TABLE geographic_row AS
  SELECT crs.code, datum_code, unit, ellipsoid_code, prime_meridian_code, method_code,
         '{' || decimal(tx) || ', ' || decimal(ty) || ', ' || decimal(tz) || ', ' || decimal(rx) ||
         ', ' || decimal(ry) || ', ' || decimal(rz) || ', ' || decimal(scale_difference) || '}'
  FROM listed JOIN geodetic_crs AS crs USING (code)
  JOIN axis_unit USING (coordinate_system_auth_name, coordinate_system_code)
  JOIN geodetic_datum AS datum ON (datum.auth_name, datum.code) = (datum_auth_name, datum_code)
  LEFT JOIN shift ON system = crs.code
  WHERE section = 'geographic' AND crs.auth_name = 'EPSG';

-- The listed projected systems of both authorities.
CREATE TEMP TABLE projected AS
  SELECT crs.*, unit, method_code, 0 AS own_ellipsoid
  FROM listed JOIN projected_crs AS crs USING (code)
  LEFT JOIN axis_unit USING (coordinate_system_auth_name, coordinate_system_code)
  LEFT JOIN conversion_table AS conversion
    ON (conversion.auth_name, conversion.code) = (conversion_auth_name, conversion_code)
  WHERE (section, crs.auth_name) IN (VALUES ('projected', 'EPSG'), ('esri-projected', 'ESRI'));
-- These base systems came later. No listed one lies on the sphere of the US National Atlas.
UPDATE projected SET geodetic_crs_code = 4258 WHERE geodetic_crs_code = 9702;
UPDATE projected SET geodetic_crs_code = 4035, own_ellipsoid = 7047 WHERE geodetic_crs_code = 4052;

-- One row to each parameter of each of them.
CREATE TEMP TABLE parameter AS
  WITH used AS MATERIALIZED (
    SELECT projected.code AS system, conversion.* FROM projected JOIN conversion_table AS conversion
      ON (conversion.auth_name, conversion.code) = (conversion_auth_name, conversion_code))
  SELECT system, param1_code AS code, param1_value AS value, param1_uom_code AS unit FROM used
  UNION ALL SELECT system, param2_code, param2_value, param2_uom_code FROM used
  UNION ALL SELECT system, param3_code, param3_value, param3_uom_code FROM used
  UNION ALL SELECT system, param4_code, param4_value, param4_uom_code FROM used
  UNION ALL SELECT system, param5_code, param5_value, param5_uom_code FROM used
  UNION ALL SELECT system, param6_code, param6_value, param6_uom_code FROM used
  UNION ALL SELECT system, param7_code, param7_value, param7_uom_code FROM used;
DELETE FROM parameter WHERE code IS NULL;
CREATE INDEX temp.parameter_by_system ON parameter (system);

-- Krovak had the parameters of the oblique Mercator.
UPDATE parameter
  SET code = CASE code WHEN 8833 THEN 8812 WHEN 1036 THEN 8813 WHEN 8806 THEN 8816
                       WHEN 8807 THEN 8817 ELSE code END
  WHERE system = 2065;
-- The spherical Lambert azimuthal equal area had other codes.
UPDATE projected SET method_code = 9821 WHERE code = 2163;
UPDATE parameter SET code = CASE code WHEN 8801 THEN 8828 WHEN 8802 THEN 8829 ELSE code END
  WHERE system = 2163;

CREATE TEMP TABLE projected_row AS
  SELECT code, unit, geodetic_crs_code, own_ellipsoid, method_code,
         (SELECT '{' || group_concat('{' || code || ', ' || unit || ', ' || decimal(value) || '}',
                                     ', ') || '}'
          FROM parameter WHERE system = projected.code)
  FROM projected WHERE auth_name = 'EPSG';
