<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="tile_codes" tilewidth="52" tileheight="26" tilecount="40" columns="40">
 <properties>
  <property name="field" value="Tile_Code"/>
  <property name="first" type="int" value="0"/>
 </properties>
 <image source="../../../build/content/map_markers/tile_codes.png" width="2080" height="26"/>
</tileset>
