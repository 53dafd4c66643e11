# options: --platform Win
# A quiz question read by a screen reader: the options are radio buttons named by their
# letter and text, and after the answer they say which was the reply and which is right.
wait 500
a11y-activate button 學測
wait 300
a11y-activate button 詞彙題 完成度 0%
wait 600
expect-scene level1
expect-a11y list-item 110 年考古題，星星 0%
expect-a11y button 統計紀錄
expect-a11y-named
expect-a11y-targets
a11y-activate list-item 110 年考古題，星星 0%
wait 600
expect-scene quiz
expect-a11y window 110年 詞彙題
expect-a11y static-text 第 1 題，共 15 題
expect-a11y-has static-text After months of training, the young pianist finally had the 空格 to perform
expect-a11y radio-button (A) conference | not-checked
expect-a11y radio-button (D) confidence | not-checked
expect-a11y button 跳到第一題
expect-a11y button 跳到最後一題
expect-a11y button 字體放大
expect-a11y button 字體縮小
expect-a11y button 筆記
expect-a11y check-box 愛心 | not-checked
expect-a11y image 熟悉度 0 顆星，共 3 顆
expect-a11y-named
expect-a11y-targets
a11y-activate radio-button (A) conference
wait 300
expect-a11y radio-button (A) conference，你的答案，答錯 | checked
expect-a11y radio-button (D) confidence，正確答案 | not-checked
expect-a11y radio-button (B) consequence | not-checked
a11y-activate check-box 愛心
wait 100
expect-a11y check-box 愛心 | checked
a11y-activate button 跳到最後一題
wait 300
expect-a11y static-text 第 15 題，共 15 題
expect-a11y-not button _____
