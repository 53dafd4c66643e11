# The settings screens walked by the accessibility actions alone: no control in the accessible
# tree lacks a name (expect-a11y-named lists any that does), and the check boxes say their state.
document select0 學測
document statistics.json {"學測_詞彙題":[{"n":"110年 ","w":1,"r":2,"t":"2026-12-23 09:05"}]}
document pastExam.json {"e1_110_1":1}
document notebook.json {"e1_110_4":"a note"}
wait 500
expect-a11y-named
expect-a11y-targets
a11y-activate button 設定
wait 300
expect-scene setting
expect-a11y-named
expect-a11y-targets
expect-a11y check-box 隨機順序出題 | checked
a11y-activate check-box 隨機順序出題
wait 100
expect-a11y check-box 隨機順序出題 | not-checked
a11y-activate button 選擇年數，只顯示 5 年內的題目
wait 500
expect-a11y-named
expect-a11y-targets
a11y-activate button 8 年
wait 500
a11y-activate button 完成
wait 300
expect-a11y check-box 只顯示 8 年內的題目
expect-a11y button 選擇年數，只顯示 8 年內的題目
a11y-activate button 主題顏色
wait 300
expect-scene UI_setting1
expect-a11y-named
expect-a11y-targets
expect-a11y button 主題顏色 3 | selected
key back
wait 300
a11y-activate button 星星圖示
wait 300
expect-scene UI_setting1
expect-a11y-named
expect-a11y-targets
key back
wait 300
a11y-activate button 成就獎勵
wait 300
expect-scene achievement
expect-a11y-named
expect-a11y-targets
key back
wait 300
a11y-activate button 意見回饋
wait 300
expect-scene forms
expect-a11y-named
expect-a11y-targets
