<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="floors" tilewidth="52" tileheight="26" tilecount="148" columns="16">
 <properties>
  <property name="field" value="Base"/>
  <property name="first" type="int" value="1"/>
 </properties>
 <image source="../../../build/content/art/iso_tileset_base.png" width="832" height="260"/>
</tileset>
