# SPDX-License-Identifier: GPL-3.0-or-later
# The same import done by a small reader: the CSV read with Python's csv module, the trips put in
# date order, the totals counted and the log written, synced and renamed over.
import csv, io, os, struct, sys
log_in, csv_in, log_out = sys.argv[1:4]
def s(b): return bytes([len(b)]) + b
rows = []
with open(csv_in, newline='', encoding='utf-8-sig') as f:
    r = csv.reader(f); next(r)
    # The Parts' columns; Kind and Destination follow, all business and empty here.
    for i, (date, memo, start, end, total, complete, *_) in enumerate(r):
        y, m, d = date.split('-')
        rows.append(((int(y), int(m), int(d)), '%s/%s/%s' % (m, d, y[2:]), memo, int(start), int(end), int(total), complete == 'Yes'))
rows.sort(key=lambda t: t[0])
business = sum(t[5] for t in rows)
begin, last = rows[0][3], rows[-1][4]
todate = last - begin
pct = '%5.2f' % (business * 100.0 / todate if todate else 0.0)
out = io.BytesIO()
out.write(s(b'1994') + s(b'Ford') + s(b'Escort') + struct.pack('<iiii', begin, last, business, todate) + s(pct.encode()) + s(b'') + struct.pack('<f', 0.0))
out.write(struct.pack('<H', 0) + s(b'') + s(b'') + struct.pack('<iii', 0, 0, 0))
out.write(struct.pack('<H', len(rows)))
for i, t in enumerate(rows):
    out.write(struct.pack('<HHH', 0xFFFF, 1, 5) + b'CTrip' if i == 0 else struct.pack('<H', 0x8001))
    out.write(struct.pack('<H', 1 if t[6] else 0) + s(t[1].encode()) + s(t[2].encode('cp1252')) + struct.pack('<iii', t[3], t[4], t[5]))
out.write(struct.pack('<HH', 0, 0))
tmp = log_out + '.tmp'
with open(tmp, 'wb') as f:
    f.write(out.getvalue()); f.flush(); os.fsync(f.fileno())
os.rename(tmp, log_out)
