<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="objects_b" tilewidth="52" tileheight="78" tilecount="60" columns="20">
 <properties>
  <property name="field" value="Obj"/>
  <property name="first" type="int" value="101"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_obj_b.png" width="1040" height="234"/>
</tileset>
