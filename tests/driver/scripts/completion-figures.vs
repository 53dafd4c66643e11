# Completion from the completion files; categories sharing a code show the same figure.
document select0 統測
document 107040_1201_starCount.json {"starCount":30,"allStarCount":60}
document 104040_1401_starCount.json {"starCount":1,"allStarCount":60}
wait 500
expect 50%
expect 1%
expect-not 0%
relaunch
document 107040_1201_starCount.json {"starCount":60,"allStarCount":60}
document 104040_1401_starCount.json {"starCount":0,"allStarCount":0}
wait 500
expect 100%
expect 0%
