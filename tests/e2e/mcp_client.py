"""The protocol's own client SDK against the real program's MCP server at the URL on the command line, with no board
open and board edits switched off. Exits 0 when every check holds."""

import asyncio
import sys
import unittest

from mcp import Client

URL = sys.argv.pop(1)
# Longer than the client's default, which analyze_images may outlast.
TIMEOUT_S = 300.0


class RealProgram(unittest.TestCase):
    def test_offers_the_catalogue_and_answers_without_a_board(self):
        asyncio.run(self.offers())

    async def offers(self):
        async with Client(URL, mode="legacy", read_timeout_seconds=TIMEOUT_S) as client:
            self.assertEqual(client.server_info.name, "tessary")
            tools = (await client.list_tools()).tools
            self.assertEqual([tool.name for tool in tools],
                             ["tessary_help", "get_board", "list_items", "capture_items", "analyze_images",
                              "update_items", "group_items", "ungroup_items", "run_script"])
            self.assertEqual(len((await client.list_resources()).resources), 8)
            self.assertEqual(len((await client.list_prompts()).prompts), 3)
            guide = (await client.read_resource("tessary://help/overview")).contents[0]
            self.assertTrue(guide.text.startswith("Tessary is a desktop application"))
            api = (await client.read_resource("tessary://api")).contents[0]
            self.assertIn("tessary", api.text)

            board = await client.call_tool("get_board")
            self.assertIn("No board is open.", board.content[0].text)
            capture = await client.call_tool("capture_items", {"uids": ["a"]})
            self.assertTrue(capture.is_error)
            self.assertEqual(capture.content[0].text, "No board is open.")
            refused = await client.call_tool("update_items", {"updates": [{"uid": "a", "caption": "x"}]})
            self.assertTrue(refused.is_error)
            self.assertTrue(refused.content[0].text.startswith("Board edits are disabled."), refused.content[0].text)
            ran = await client.call_tool("run_script", {"source": "return tessary.boards.active() == nil"})
            self.assertFalse(ran.is_error, ran.content[0].text)
            self.assertIn('"value":true', ran.content[0].text)


if __name__ == "__main__":
    unittest.main()
