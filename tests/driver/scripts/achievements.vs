# Fresh install: nothing reached; the reward is written as 0.
document select0 學測
wait 500
tap 22,26
wait 100
tap 成就獎勵
wait 100
expect-scene achievement
expect 成就獎勵
expect 使用時間
expect 答對題數
expect 作答題數
expect 0 小時
expect 0 題
expect-document rewardStarNum 0
key back
wait 100
expect-scene setting
# 0.99 hours shows 0.9 and reaches nothing; 100 right answers pay 10, 300 answered 10.
document sumUsedTime 3564000
document sumRightNum 100
document sumAllNum 300
relaunch
wait 500
tap 22,26
wait 100
tap 成就獎勵
wait 100
expect 0.9 小時
expect 100 題
expect 300 題
expect-document rewardStarNum 20
# Worked out again on every visit, never added to.
tap 22,26
wait 100
tap 成就獎勵
wait 100
expect-document rewardStarNum 20
# 99 right answers no longer reach the milestone: the reward goes down with them.
document sumRightNum 99
relaunch
wait 500
tap 22,26
wait 100
tap 成就獎勵
wait 100
expect 99 題
expect-document rewardStarNum 10
# The reward counts on the appearance screen.
key back
wait 100
tap 主題顏色
wait 100
expect 10
