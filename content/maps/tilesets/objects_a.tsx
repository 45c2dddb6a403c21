<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="objects_a" tilewidth="52" tileheight="52" tilecount="96" columns="16">
 <properties>
  <property name="field" value="Obj"/>
  <property name="first" type="int" value="1"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_obj_a.png" width="832" height="312"/>
</tileset>
