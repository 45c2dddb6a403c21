<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="barriers" tilewidth="52" tileheight="26" tilecount="7" columns="7">
 <properties>
  <property name="field" value="Barrier"/>
  <property name="first" type="int" value="0"/>
 </properties>
 <image source="../../../build/content/map_markers/barriers.png" width="364" height="26"/>
</tileset>
