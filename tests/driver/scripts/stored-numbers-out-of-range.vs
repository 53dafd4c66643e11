# Stored numbers that are not finite or out of range count as missing: the screens stay usable.
document select0 統測
document level0YYYYY nan
document openTimes 1e300
document 107040_1201_starCount.json {"starCount":1e400,"allStarCount":1e400}
document 104040_1401_starCount.json {"starCount":1e308,"allStarCount":1}
wait 500
expect-scene level0
expect 詞彙題
expect 0%
expect 100%
expect-not -2147483648%
expect-document openTimes 1
tap 更換類科
wait 100
expect-document level0YYYYY 0
