# One launch up to the first screen: start-up takes the day's snapshot.
wait 500
expect-scene covermenu
