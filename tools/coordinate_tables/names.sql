-- Makes system_name(code, prefix, name): what each value of CoordSystemCode is named after, which
-- is the system's ESRI name where it has one. It builds on the tables of rows.sql and wkt.sql.

CREATE TEMP TABLE system_name AS
  SELECT crs.code, 'mcGCS_' AS prefix, replace(ifnull(esri_name.name, crs.name), 'GCS_', '') AS name
  FROM listed JOIN geodetic_crs AS crs USING (code)
  LEFT JOIN esri_name ON (table_name, esri_name.code) = ('geodetic_crs', crs.code)
  WHERE (section, auth_name) IN (VALUES ('geographic', 'EPSG'), ('esri-geographic', 'ESRI'))
  UNION ALL
  SELECT projected.code, 'mcPCS_', ifnull(esri_name.name, projected.name)
  FROM projected
  LEFT JOIN esri_name ON (table_name, esri_name.code) = ('projected_crs', projected.code);
DELETE FROM system_name WHERE code IN (SELECT code FROM listed WHERE section = 'unnamed');

-- 103300 has the plain name.
UPDATE system_name SET name = name || code WHERE code = 31370;
