# With autoNextQuestion the next question follows the answer at once; at the last one a toast
# says so instead.
document select0 國中教育會考
document autoNextQuestion 1
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_4","Q":"First.","A":"one","B":"two","R":"A"},{"N":"t_5","Q":"Second.","A":"three","B":"four","R":"B"}]
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
expect 1/2
tap one
wait 100
expect 2/2
tap four
wait 100
expect 已經是最後一題了
expect 2/2
expect-document sumRightNum 2
