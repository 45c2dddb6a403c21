<?xml version="1.0" encoding="UTF-8"?>
<!-- The game shows picture cells 3, 4, 0, 1, 2 for the trees 251 to 255. This tileset keeps the
     picture as it is (tile k is cell k, so the editor shows the real tree), and "cells" lists, for
     the values 251, 252, ..., the tile that shows each: the map compiler turns tile 3 into 251,
     tile 4 into 252, tile 0 into 253, tile 1 into 254 and tile 2 into 255. -->
<tileset version="1.8" tiledversion="1.8.2" name="trees" tilewidth="52" tileheight="130" tilecount="5" columns="5">
 <properties>
  <property name="cells" value="3,4,0,1,2"/>
  <property name="field" value="Obj"/>
  <property name="first" type="int" value="251"/>
 </properties>
 <image source="../../../build/content/art/iso_trees.png" width="260" height="130"/>
</tileset>
