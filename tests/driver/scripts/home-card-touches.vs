# On the home screen a sideways wobble on a card still opens it, while a tap that stops the
# coasting list only stops it.
document select0 指考
wait 500
drag 150,215 162,215 100
wait 100
expect-scene level1
key back
wait 100
expect-scene level0
drag 160,400 160,330 100
wait 100
tap 160,300
wait 100
expect-scene level0
tap 160,300
wait 100
expect-scene level1
