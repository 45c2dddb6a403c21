<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="objects_e" tilewidth="52" tileheight="130" tilecount="4" columns="4">
 <properties>
  <property name="field" value="Obj"/>
  <property name="first" type="int" value="97"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_obj_e.png" width="208" height="130"/>
</tileset>
