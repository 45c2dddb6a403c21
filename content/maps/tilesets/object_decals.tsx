<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="object_decals" tilewidth="52" tileheight="78" tilecount="60" columns="20">
 <properties>
  <property name="field" value="Obj_Decal"/>
  <property name="first" type="int" value="1"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_obj_decals.png" width="1040" height="234"/>
</tileset>
