# options: --platform Win
# A screen reader alone takes a quiz from the first launch to its results: every step is an
# activation of a node of the accessible tree, never a tap or a key.
wait 500
expect-scene covermenu
a11y-activate button 學測
wait 500
expect-scene level0
a11y-activate button 詞彙題 完成度 0%
wait 400
expect-scene level1
a11y-activate list-item 110 年考古題，星星 0%
wait 400
expect-scene quiz
a11y-activate radio-button (D) confidence
wait 300
expect-a11y radio-button (D) confidence，你的答案，答對 | checked
a11y-activate button 跳到最後一題
wait 300
a11y-activate radio-button (A) nervous
wait 300
expect-a11y-has radio-button (A) nervous，你的答案，答錯
a11y-activate button 結束測驗
wait 200
a11y-activate button YES
wait 300
expect-scene gameover
expect-a11y static-text 本次得分 50 分
expect-a11y static-text 答對 1 題
expect-a11y static-text 答錯 1 題
a11y-activate button 返回
wait 400
expect-scene level1
