# A quiz of one multiple-answer question: both moves are impossible (toasts, a left swipe asks
# to end); ticking shows "送出", unticking the last removes it; a reply with a wrong option is
# wrong; "詳解" shows the explanation once; "結束測驗" leads to the results.
document select0 國中教育會考
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_1","Q":"Pick the fruits.","A":"apple","B":"chair","C":"cherry","R":"CA","Link":"Apples and cherries are fruits."}]
document continueQuizSequence.json [[1,2,3]]
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
expect-scene quiz
expect 1/1
expect (多選題)
expect-has 測試
tap 下一題
wait 100
expect 已經是最後一題了
wait 2500
tap 上一題
wait 100
expect 已經是第一題了
wait 2500
drag 150,200 250,200 200
wait 300
expect-not 是否要結束測驗?
expect 1/1
drag 250,200 150,200 200
wait 300
expect 是否要結束測驗?
tap NO
wait 200
tap apple
wait 200
expect 送出
tap apple
wait 200
expect-not 送出
tap apple
wait 200
tap chair
wait 200
tap 送出
wait 300
expect-not 送出
expect-document repliedOptions.json {"1":[1,2]}
expect-bounds wrongIcon 7,*,18,18
expect-document sumAllNum 1
expect-document sumRightNum 0
# A multiple-answer question answered wrong gets no automatic heart.
expect-no-document pastExam.json
tap 詳解
wait 300
expect Apples and cherries are fruits.
expect-not 詳解
tap 結束測驗
wait 100
tap YES
wait 300
expect-scene gameover
