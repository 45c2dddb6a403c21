<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="floor_decals" tilewidth="52" tileheight="26" tilecount="192" columns="16">
 <properties>
  <property name="field" value="Base_Decal"/>
  <property name="first" type="int" value="1"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_base_decals.png" width="832" height="312"/>
</tileset>
