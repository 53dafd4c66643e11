# A launch that finds saveProgress.json broken: the table comes back from the snapshot and the
# user is told what came back and from which day.
wait 600
expect 已從備份還原：星星（12/22）
expect-document saveProgress.json {"q1":{"star":2}}
wait 2000
expect-not 已從備份還原：星星（12/22）
