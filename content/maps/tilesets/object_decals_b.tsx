<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="object_decals_b" tilewidth="52" tileheight="130" tilecount="30" columns="15">
 <properties>
  <property name="field" value="Obj_Decal"/>
  <property name="first" type="int" value="61"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_obj_decals_b.png" width="780" height="260"/>
</tileset>
