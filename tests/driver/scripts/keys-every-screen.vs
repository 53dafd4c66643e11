# options: --platform Win --insets 0,40
# Every screen and panel takes Tab, Shift+Tab and Enter: the appearance screen, the
# achievements, the feedback form, the quiz's own keys for the heart, the notebook and the
# font, the notebook editor, the question-report page and the dictionary chooser.
document select0 學測
wait 500
# Home screen: the gear, then "更換類科"; Shift+Tab goes back to the gear.
key tab
wait 100
key tab
wait 100
key shift+tab
wait 100
key enter
wait 400
expect-scene setting
# Settings: the back arrow, "意見回饋", then "主題顏色".
key tab
wait 100
key tab
wait 100
key tab
wait 100
key enter
wait 400
expect-scene UI_setting1
# Appearance: the back arrow, the first colour, the second: Enter chooses it.
key tab
wait 100
key tab
wait 100
key tab
wait 100
key enter
wait 400
expect-scene setting
expect-document rgbs.json [3.4901960784313724E-1,8.431372549019608E-1,8.705882352941177E-1]
# Round from the first control back to the last: "匯入", then "匯出", "答題後自動跳到下一題";
# two up is "成就獎勵".
key shift+tab
wait 100
key shift+tab
wait 100
key shift+tab
wait 100
key shift+tab
wait 100
key shift+tab
wait 100
key enter
wait 400
expect-scene achievement
key tab
wait 100
key enter
wait 400
expect-scene setting
key tab
wait 100
key tab
wait 100
key enter
wait 400
expect-scene forms
key tab
wait 100
key enter
wait 400
expect-scene setting
key back
wait 400
expect-scene level0
tap 詞彙題
wait 300
tap 110 年考古題
wait 400
expect-scene quiz
# The heart, the font and the notebook have keys of their own.
key ctrl+d
wait 300
expect-document pastExam.json {"e1_110_1":1}
key ctrl+d
wait 300
expect-document pastExam.json {}
key plus
wait 300
expect-document quizLabelSize 17.3
key minus
wait 300
expect-document quizLabelSize 16.5
key ctrl+n
wait 300
expect 筆記本
# Tab leaves the note's box for the ring: "刪除" and "儲存" in the header band, then
# "隱藏本題"; Enter on "儲存" keeps the note.
type A note
key tab
wait 100
key tab
wait 100
key enter
wait 300
expect-document notebook.json {"e1_110_1":"A note"}
key back
wait 300
expect-not 筆記本
# The question-report page: its "返 回" is in the ring.
tap 問題回報
wait 300
expect-url e1%5F110%5F1
key tab
wait 100
key enter
wait 300
expect-not 返 回
# The dictionary chooser: the page's dictionary button, then its rows.
key d
wait 300
tap confidence
wait 500
expect-url confidence
key tab
wait 100
key tab
wait 100
key tab
wait 100
key enter
wait 600
expect 選擇字典
key tab
wait 100
key tab
wait 100
key tab
wait 100
key enter
wait 600
expect-not 選擇字典
expect-document selectDic 2
