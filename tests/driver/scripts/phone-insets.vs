# options: --insets 44,34
# A phone's safe area moves the top bar down; the chooser's list stops above the bottom band.
wait 500
expect-scene covermenu
expect Vornic
expect 導遊領隊
# The top bar grows by the top inset and the list ends at the bottom band.
expect-bounds topBar 0,0,320,77
expect-bounds scroll background 0,77,320,369
