# options: --platform Win
# An alert hides the screen beneath it from a screen reader; the results read as sentences.
document select0 學測
wait 500
tap 詞彙題
wait 200
tap 110 年考古題
wait 400
expect-scene quiz
a11y-activate radio-button (D) confidence
wait 300
a11y-activate button 跳到最後一題
wait 300
a11y-activate radio-button (A) nervous
wait 300
wait 65000
a11y-activate button 結束測驗
wait 200
expect-a11y dialog 提示
expect-a11y static-text 是否要結束測驗?
expect-a11y button YES
expect-a11y-not button 結束測驗
expect-a11y-not radio-button (A) nervous，你的答案，答錯
expect-a11y-named
expect-a11y-targets
a11y-activate button YES
wait 300
expect-scene gameover
expect-a11y-has static-text 測驗時間 1 分
expect-a11y static-text 本次得分 50 分
expect-a11y static-text 答對 1 題
expect-a11y static-text 答錯 1 題
expect-a11y-has static-text 星星
expect-a11y-not static-text 分
expect-a11y button 錯誤複習 | not-disabled
expect-a11y button 返回
expect-a11y-named
expect-a11y-targets
wait 2000
expect-a11y-has static-text ，這次
