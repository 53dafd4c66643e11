# The paper list, its panels, the statistics, the quiz with its notebook, dictionary, dictionary
# chooser and report page, and the results, walked by the accessibility actions alone: no
# control in the accessible tree lacks a name (expect-a11y-named lists any that does).
document select0 學測
document statistics.json {"學測_詞彙題":[{"n":"110年 ","w":1,"r":2,"t":"2026-12-23 09:05"}]}
document pastExam.json {"e1_110_1":1,"e1_110_3":1}
document notebook.json {"e1_110_4":"a note"}
document saveProgress.json {"e1_110_1":3,"e1_110_2":2}
wait 500
tap 詞彙題
wait 300
expect-a11y-named
expect-a11y-targets
a11y-activate button 統計紀錄
wait 300
expect-scene statistics
expect-a11y-named
expect-a11y-targets
key back
wait 300
expect-scene level1
a11y-activate button 測驗加入愛心的題目
wait 300
expect-a11y-named
expect-a11y-targets
a11y-activate button 關閉
wait 300
a11y-activate button 測驗未滿3顆星的題目
wait 300
expect-a11y-named
expect-a11y-targets
a11y-activate button 關閉
wait 300
a11y-activate list-item 110 年考古題，星星 11%，愛心 2 題，筆記 1 題
wait 500
expect-scene quiz
a11y-activate button 筆記
wait 300
expect-a11y text-input 筆記內容
expect-a11y-named
expect-a11y-targets
key back
wait 300
a11y-activate button firefighter
wait 300
expect-a11y-named
expect-a11y-targets
expect-a11y web-page 字典
expect-a11y-named
expect-a11y-targets
a11y-activate button 選擇字典
wait 300
expect-a11y-named
expect-a11y-targets
a11y-activate button 返回
wait 300
a11y-activate button 關閉
wait 300
a11y-activate button 問題回報
wait 300
expect-a11y-named
expect-a11y-targets
key back
wait 300
a11y-activate radio-button (B) courage
wait 300
a11y-activate button 結束測驗
wait 300
a11y-activate button YES
wait 500
expect-scene gameover
expect-a11y-named
expect-a11y-targets
