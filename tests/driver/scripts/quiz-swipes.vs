# Swipes in the content: 100 units across in 200 ms moves one question; a slow drag (50 units
# over a second) and one that has gone 20 units down by the time it passes 40 across do not;
# at the first question a right swipe does nothing, at the last a left swipe asks to end.
document select0 國中教育會考
document setting_random 1
wait 500
tap 題組
wait 300
tap 110 年考古題
wait 400
expect 1/25
drag 200,300 150,300 1000
wait 500
expect 1/25
drag 200,300 150,330 150
wait 500
expect 1/25
drag 100,300 200,300 200
wait 500
expect 1/25
drag 250,300 150,300 200
wait 500
expect 2/25
drag 150,300 250,300 200
wait 500
expect 1/25
# One move per touch: a long fast swipe moves one question only.
drag 300,300 20,300 300
wait 500
expect 2/25
tap 172,45
wait 300
expect 25/25
drag 250,300 150,300 200
wait 300
expect 是否要結束測驗?
tap NO
wait 100
expect 25/25
