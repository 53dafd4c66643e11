# A user who declines is asked again at the next prompt count.
document select0 學測
document openTimes 299
wait 500
expect 給予評分
tap NO
expect-not 給予評分
expect-document openTimes 300
document openTimes 499
relaunch
wait 500
expect 給予評分
