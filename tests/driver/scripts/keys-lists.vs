# options: --insets 150,100
# The focus ring on a list that does not fit: End brings the last row into view, Home the
# first; Up and Down stop at the ends; Enter opens the row in focus. The back key still
# works with the ring shown.
wait 500
expect-scene covermenu
expect 學測
expect-not 導遊領隊
key end
wait 400
expect 導遊領隊
expect-not 學測
key down
wait 400
expect 導遊領隊
key home
wait 400
expect 學測
expect-not 導遊領隊
key up
wait 200
key down
wait 200
key enter
wait 400
expect-scene level0
expect 指考
key down
wait 200
key enter
wait 400
expect-scene level1
expect 詞彙題
key back
wait 400
expect-scene level0
# The ring starts on the card opened last.
key up
wait 200
key enter
wait 400
expect-scene level1
expect 詞彙題
