# A launch that finds saveProgress.json broken: the table comes back from the snapshot and the
# user is told.
wait 600
expect 已從備份還原
expect-document saveProgress.json {"q1":{"star":2}}
wait 2000
expect-not 已從備份還原
