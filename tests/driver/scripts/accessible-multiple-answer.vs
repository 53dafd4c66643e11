# A multiple-answer question's options are check boxes: ticked ones are checked, and after
# "送出" each says whether it was chosen and right.
document select0 國中教育會考
document continueQuiz.json {"select0":"國中教育會考","select1":"詞彙題","nowNum":1,"select2":"測試"}
document continueQuizArray.json [{"N":"t_1","Q":"Pick the fruits.","A":"apple","B":"chair","C":"cherry","R":"CA"}]
document continueQuizSequence.json [[3,1,2]]
wait 500
tap 詞彙題
wait 300
a11y-activate button 繼續測驗
wait 400
expect-a11y check-box (A) cherry | not-checked
expect-a11y check-box (B) apple | not-checked
expect-a11y check-box (C) chair | not-checked
a11y-activate check-box (A) cherry
wait 200
expect-a11y check-box (A) cherry | checked
a11y-activate check-box (C) chair
wait 200
expect-a11y check-box (C) chair | checked
a11y-activate button 送出
wait 300
expect-a11y check-box (A) cherry，你的答案，答對 | checked
expect-a11y check-box (C) chair，你的答案，答錯 | checked
expect-a11y check-box (B) apple，正確答案 | not-checked
