# Stored files of the wrong shape: the list still opens, and what cannot be read shows as no
# mark rather than as a wrong figure. A seven-star value counts three.
document select0 學測
document saveProgress.json {"e1_110_1":7,"e1_110_2":"3","e1_110_3":-2,"e1_110_4":[1]}
document pastExam.json [1,1,1]
document notebook.json {"e1_110_1":5,"e1_110_2":""}
document select2.json {"學測詞彙題":"4"}
document statistics.json {"學測_詞彙題":"none"}
document continueQuiz.json [1]
wait 500
tap 詞彙題
wait 200
expect-scene level1
expect 110 年考古題
expect 6%
expect-not x1
expect-not 繼 續 測 驗
tap 298,16
wait 100
expect 目前沒有紀錄
# Starting a set repairs the remembered row's file.
tap 110 年考古題
wait 200
expect-scene quiz
expect-document select2.json {"學測詞彙題":1}
