# A screen reader on the first screens: the chooser's seven exam types are buttons, the home
# screen's cards read as one sentence each, and the icon-only buttons have names.
wait 500
expect-a11y window Vornic
expect-a11y button 學測
expect-a11y button 指考
expect-a11y button 統測
expect-a11y button 二技
expect-a11y button 國中教育會考
expect-a11y button 高普考
expect-a11y button 導遊領隊
expect-a11y-named
expect-a11y-targets
# Chosen by the accessibility action alone.
a11y-activate button 統測
wait 300
expect-scene level0
expect-a11y window 統測
expect-a11y heading 統測
expect-a11y button 詞彙題 完成度 0%
expect-a11y button 設定
expect-a11y button 更換類科
expect-a11y-named
expect-a11y-targets
# The focus ring is the screen reader's focus.
key down
wait 100
expect-a11y button 詞彙題 完成度 0% | focused
key down
wait 200
expect-a11y button 對話題 完成度 0% | focused
expect-a11y button 詞彙題 完成度 0% | not-focused
a11y-activate button 更換類科
wait 300
expect-scene covermenu
# The current exam type says so; the way back is named too.
expect-a11y button 統測 | selected
expect-a11y button 學測 | not-selected
expect-a11y button 返回
