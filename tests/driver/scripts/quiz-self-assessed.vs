# A self-assessed question: "顯示答案" reveals the reference answer with "記得" and "不記得";
# "記得" raises the stars and both app-wide counts, not this quiz's right count; shown again
# (after a continue) the answer is revealed at once and the choice is final.
document select0 國中教育會考
document autoSaveWrong 1
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_2","Q":"Say what the manager learnt.","RR":"Working longer is not working better.","Link":"自評題"},{"N":"t_3","Q":"Choose.","A":"yes","B":"no","R":"B"}]
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
expect 1/2
expect-not 記得
tap 顯示答案
wait 300
expect-not 顯示答案
expect Working
expect 詳解
tap 記得
wait 300
expect-document sumAllNum 1
expect-document sumRightNum 1
expect-document saveProgress.json {"t_2":1}
expect-document repliedOptions.json {"1":1}
# Tapping again changes nothing.
tap 不記得
wait 300
expect-document sumAllNum 1
expect-document saveProgress.json {"t_2":1}
# A wrong single answer with autoSaveWrong: the question gets a heart.
tap 下一題
wait 300
tap yes
wait 300
expect-document pastExam.json {"t_3":1}
expect-document sumAllNum 2
relaunch
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
expect 2/2
tap 上一題
wait 300
expect Working
expect 記得
expect-not 顯示答案
tap 不記得
wait 300
expect-document sumAllNum 2
