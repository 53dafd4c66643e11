# "錯誤複習" runs exactly the wrong answers; "再次測驗" the same set again, its star row
# starting from the sum the last results reached.
document select0 學測
document continueQuiz.json {"nowNum":1,"select0":"學測","select1":"詞彙題","select2":"110年 ","addStar":2,"gameoverStarCount":12,"gameoverStarCountAll":60}
document continueQuizArray.json [{"N":"e1_110_1","Q":"q1","A":"a","B":"b","R":"A"},{"N":"e1_110_2","Q":"q2","A":"a","B":"b","R":"B"},{"N":"e1_110_3","Q":"q3","A":"a","B":"b","R":"A"}]
document continueQuizSequence.json [[1,2],[1,2],[1,2]]
document repliedOptions.json {"1":1,"2":1,"3":2}
wait 500
tap 詞彙題
wait 200
tap 繼 續 測 驗
wait 300
tap 結束測驗
wait 100
tap YES
wait 100
expect-scene gameover
expect 12/60
tap 錯誤複習
wait 300
expect-scene quiz
expect 1/2
tap 結束測驗
wait 100
tap YES
wait 100
expect-scene gameover
expect 14/60
expect +0
tap 再次測驗
wait 300
expect-scene quiz
expect 1/2
