# Fresh install: colours 1 to 5 and icon set 1 are free; the rest show their prices.
document select0 學測
wait 500
tap 22,26
wait 100
tap 主題顏色
wait 100
expect-scene UI_setting1
expect 主題顏色
expect 待解鎖顏色
expect 400
expect-not 8000
drag 160,400 160,100 300
wait 2000
expect 8000
# A locked colour cannot be chosen.
tap 48,96
wait 100
expect-scene UI_setting1
tap 22,26
wait 100
expect-scene setting
tap 星星圖示
wait 100
expect 星星圖示
expect 待解鎖圖示
expect 400
expect 6000
# A locked icon set (set 2 at 104,96) cannot be chosen.
tap 104,96
wait 100
expect-scene UI_setting1
key back
wait 100
expect-scene setting
# 399 stars do not unlock colour 6 or icon set 2; 400 do: 25 stars on the code that 16
# categories share count 16 times.
document rewardStarNum 399
relaunch
wait 500
tap 22,26
wait 100
tap 星星圖示
wait 100
expect 399
expect 400
document rewardStarNum 0
document 107040_1201_starCount.json {"starCount":25,"allStarCount":90}
relaunch
wait 500
tap 22,26
wait 100
tap 星星圖示
wait 100
expect 400
expect 800
expect-not 399
# Icon set 2 is now in the first block: choosing it stores 1 and returns to settings.
tap 104,96
wait 100
expect-scene setting
expect-document starType 1
# 8000 stars open the whole palette: no caption.
document rewardStarNum 7600
relaunch
wait 500
tap 22,26
wait 100
tap 主題顏色
wait 100
expect 8000
expect-not 待解鎖顏色
