"""Pages through every item of the board with list_items, through the protocol's own client SDK, as often as asked,
and prints the median milliseconds of one pass. Arguments: the server's URL, the passes, the items expected."""

import asyncio
import json
import statistics
import sys
import time

from mcp import Client

URL, PASSES, EXPECTED = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])


async def main():
    async with Client(URL, mode="legacy", read_timeout_seconds=300.0) as client:
        times = []
        for _ in range(PASSES):
            start = time.perf_counter()
            offset, seen = 0, 0
            while True:
                page = json.loads((await client.call_tool("list_items", {"limit": 500, "offset": offset}))
                                  .content[0].text)
                seen += len(page["items"])
                offset += len(page["items"])
                if not page["hasMore"]:
                    break
            times.append((time.perf_counter() - start) * 1000)
            if seen != EXPECTED:
                sys.exit("listed %d items of %d" % (seen, EXPECTED))
        print(statistics.median(times))


asyncio.run(main())
