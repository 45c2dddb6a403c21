<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="objects_d" tilewidth="52" tileheight="78" tilecount="30" columns="15">
 <properties>
  <property name="field" value="Obj"/>
  <property name="first" type="int" value="221"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_obj_d.png" width="780" height="156"/>
</tileset>
