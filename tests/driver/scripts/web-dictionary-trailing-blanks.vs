# A looked-up text loses the "+" of one trailing blank, once: an option "word  " (two blanks)
# is sent as "word+", a phrase, so the translator opens; the chooser then opens that same
# "word+" in the dictionary chosen there. One trailing blank only drops its "+".
document select0 國中教育會考
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_1","Q":"Pick one.","A":"word  ","B":"other ","C":"third","R":"C"}]
document continueQuizSequence.json [[1,2,3]]
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
tap third
wait 300
tap word
wait 100
expect-document selectDic 1
expect-url /?hl=zh-TW#en/zh-TW/word+
tap 160,17
wait 400
tap Oxford
wait 400
expect-url /definition/english/word+
tap 288,17
wait 100
tap other
wait 100
expect-url /definition/english/other
