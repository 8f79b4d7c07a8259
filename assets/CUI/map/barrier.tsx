<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="barrier" tilewidth="40" tileheight="40" tilecount="1" columns="0">
 <tile id="0">
  <properties><property name="Collidable" value="True"/></properties>
  <image source="tiles/blocked.png" width="40" height="40"/>
 </tile>
</tileset>
