# The rating rule adds 1 to the count as stored: 99.5 becomes 100.5, which is no prompt count.
document select0 統測
document openTimes 99.5
wait 500
expect-scene level0
expect-not 給予評分
expect-document openTimes 100.5
