# options: --insets 44,34
# A phone's safe area moves the top bar down; the chooser's list stops above the bottom band.
wait 500
expect-scene covermenu
expect Vornic
expect 導遊領隊
