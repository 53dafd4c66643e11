# A remembered row far down starts in view with the two rows above it; a remembered row past
# the end of the list (the year range narrowed) scrolls nowhere.
document select0 導遊領隊
document select2.json {"導遊領隊導遊人員 - 詞彙題":10}
wait 500
tap 導遊人員 - 詞彙題
wait 300
expect 103 年考古題
expect 101 年考古題
expect 100 年考古題
expect-not 隨機試題
expect-not 110 年考古題
# Starting the random set remembers row 0.
key back
wait 200
document select2.json {"導遊領隊導遊人員 - 詞彙題":40}
tap 導遊人員 - 詞彙題
wait 300
expect 隨機試題
expect 110 年考古題
tap 隨機試題
wait 200
expect-scene quiz
expect 隨機試題
expect-document select2.json {"導遊領隊導遊人員 - 詞彙題":0}
