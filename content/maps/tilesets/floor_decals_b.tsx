<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="floor_decals_b" tilewidth="52" tileheight="26" tilecount="28" columns="14">
 <properties>
  <property name="field" value="Base_Decal"/>
  <property name="first" type="int" value="193"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_base_decals_b.png" width="728" height="52"/>
</tileset>
