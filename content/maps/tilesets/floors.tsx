<?xml version="1.0" encoding="UTF-8"?>
<!-- The picture holds 148 floors in 16 x 10 cells; Tiled counts every cell of the picture, so the
     tileset has 160 tiles, and the map compiler refuses the values 149 to 160 (no floor picture). -->
<tileset version="1.8" tiledversion="1.8.2" name="floors" tilewidth="52" tileheight="26" tilecount="160" columns="16">
 <properties>
  <property name="field" value="Base"/>
  <property name="first" type="int" value="1"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_base.png" width="832" height="260"/>
</tileset>
