<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="garden" tilewidth="40" tileheight="50" tilecount="6" columns="0">
 <tile id="0"><image source="tiles/lawn.png" width="40" height="40"/></tile>
 <tile id="1"><image source="tiles/turf.png" width="40" height="40"/></tile>
 <tile id="2"><image source="tiles/daisies.png" width="40" height="40"/></tile>
 <tile id="3"><image source="tiles/paving.png" width="40" height="40"/></tile>
 <tile id="4"><image source="tiles/hedge.png" width="40" height="50"/></tile>
 <tile id="5"><image source="tiles/berry_hedge.png" width="40" height="50"/></tile>
</tileset>
