# A colour chosen on the appearance screen is stored at once and comes back after a relaunch
# (the colours on screen are checked by the app tests).
document select0 學測
wait 500
tap 22,26
wait 100
tap 主題顏色
wait 100
# A drag that starts on a colour scrolls and chooses nothing.
drag 48,96 48,260 300
wait 1000
expect-scene UI_setting1
tap 48,96
wait 100
expect-scene setting
expect-document rgbs.json [9.921568627450981E-1,5.843137254901961E-1,7.294117647058823E-1]
relaunch
wait 500
expect-scene level0
expect-document rgbs.json [9.921568627450981E-1,5.843137254901961E-1,7.294117647058823E-1]
