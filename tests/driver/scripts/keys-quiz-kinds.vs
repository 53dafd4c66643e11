# The quiz keys on each kind of question: on a multiple-answer question the option keys tick
# and untick and Enter is "送出"; on a self-assessed one Enter is "顯示答案", then Y is "記得"
# (once: a later N changes nothing) and the digits name no option.
document select0 國中教育會考
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_1","Q":"Pick the fruits.","A":"apple","B":"chair","C":"cherry","R":"CA"},{"N":"t_2","Q":"Say what the manager learnt.","RR":"Working longer is not working better."}]
document continueQuizSequence.json [[3,1,2],[]]
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
expect 1/2
# Enter with nothing ticked does nothing.
key enter
wait 200
expect-document repliedOptions.json {}
# Slot A shows cherry: the keys follow the shown order, not the options' own letters.
key a
wait 200
expect 送出
key 1
wait 200
expect-not 送出
key a
wait 200
key b
wait 200
key enter
wait 300
expect-not 送出
expect-document repliedOptions.json {"1":[1,3]}
expect-document sumRightNum 1
key right
wait 300
expect 2/2
key 1
wait 200
expect-document sumAllNum 1
expect-not 記得
key enter
wait 300
expect Working
expect 記得
key y
wait 300
expect-document sumAllNum 2
expect-document sumRightNum 2
expect-document saveProgress.json {"t_1":1,"t_2":1}
key n
wait 300
expect-document sumAllNum 2
expect-document repliedOptions.json {"1":[1,3],"2":1}
