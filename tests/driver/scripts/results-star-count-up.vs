# A continued quiz that lost five stars ends on the results: the change shows in red and,
# after a second, the star sum counts down five steps 100 ms apart; leaving stops it.
document select0 學測
document continueQuiz.json {"nowNum":2,"rightNum":1,"wrongNum":2,"select0":"學測","select1":"詞彙題","select2":"110年 ","addStar":-5,"gameoverStarCount":12,"gameoverStarCountAll":60}
document continueQuizArray.json [{"N":"e1_110_1","Q":"q1","A":"a","B":"b","R":"A"},{"N":"e1_110_2","Q":"q2","A":"a","B":"b","R":"B"},{"N":"e1_110_3","Q":"q3","A":"a","B":"b","R":"A"}]
document continueQuizSequence.json [[1,2],[1,2],[1,2]]
document repliedOptions.json {"1":1,"2":1,"3":2}
wait 500
tap 詞彙題
wait 200
tap 繼 續 測 驗
wait 300
expect-scene quiz
tap 結束測驗
wait 100
tap YES
wait 50
expect-scene gameover
expect 34
expect 1
expect 2
expect 繼續加油！
expect -5
expect 12/60
wait 900
expect 12/60
wait 200
expect 11/60
wait 100
expect 10/60
wait 100
expect 9/60
tap 返 回
wait 200
expect-scene level1
expect-not 繼 續 測 驗
