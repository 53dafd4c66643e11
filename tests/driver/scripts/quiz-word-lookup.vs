# A tapped word opens the chosen dictionary with its punctuation; a year or a blank opens
# nothing; a phrase of an answered option goes to the translator.
document select0 國中教育會考
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_6","Q":"In 2020年 the cat ran, and ___ slept.","A":"dog","B":"big bird","R":"A"}]
document continueQuizSequence.json [[1,2]]
wait 500
tap 詞彙題
wait 300
tap 繼 續 測 驗
wait 400
expect _____
tap ran,
wait 100
expect-url /direct/?q=ran%2C
expect-document selectDic 1
key back
wait 100
tap 2020年
wait 100
expect-not 返 回
tap _____
wait 100
expect-not 返 回
tap dog
wait 100
tap big bird
wait 100
expect-url #en/zh-TW/big+bird
