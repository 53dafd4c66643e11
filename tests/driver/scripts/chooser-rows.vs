# A chooser row shows the exam-type title only: no count of its categories.
wait 500
expect-scene covermenu
expect 學測
expect 導遊領隊
expect-not 4 個類別
expect-not 2 個類別
expect-not 5 個類別
